; A rocket engine: a low roar with some flutter and a little hiss.
; bake: loop=4
<CsoundSynthesizer>
<CsInstruments>
nchnls = 1
#include "effects.inc"

instr Engine
  aNoise pinker
  aRoar = butlp(aNoise, 420 + randi:k(60, 9)) * 5 + butbp(aNoise, 110, 60) * 6
  aHiss butbp aNoise, 1500, 1800
  aMix = tanh((aRoar + aHiss * 0.9) * (1 + randi:k(0.2, 27)))
  out buthp(aMix, 40) * LoopFade(0.5)
endin
</CsInstruments>
<CsScore>
i "Engine" 0 4.5
</CsScore>
</CsoundSynthesizer>
