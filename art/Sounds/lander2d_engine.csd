; The lander's engine. The game raises its pitch with the thrust, so it has a hum to follow.
; bake: loop=3
<CsoundSynthesizer>
<CsInstruments>
nchnls = 1
#include "effects.inc"

instr Engine
  aNoise pinker
  aHum = butbp(aNoise, 82, 5) * 16 + butbp(aNoise, 164, 6) * 14 + butbp(aNoise, 246, 8) * 8
  aRoar = butlp(aNoise, 650) * 3.5 * (1 + poscil:a(0.25, 24))
  out buthp(tanh(aHum + aRoar), 40) * LoopFade(0.5)
endin
</CsInstruments>
<CsScore>
i "Engine" 0 3.5
</CsScore>
</CsoundSynthesizer>
