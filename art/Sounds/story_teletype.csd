; The teletype that prints the story: eighteen strikes a second over its motor.
; bake: loop=2
<CsoundSynthesizer>
<CsInstruments>
nchnls = 1
#include "effects.inc"

instr Key
  aHit = rand:a(1, random:i(0, 1)) * Strike(0.0005, 0.02)
  aType = butbp(aHit, random:i(1900, 2900), 900) * 2.5 + mode(aHit, random:i(380, 460), 7) * 0.3
  out tanh(aType * random:i(0.6, 1.2)) * linen:a(1, 0, p3, 0.02)
endin

instr Motor
  out butbp(pinker(), 120, 25) * 0.5 * LoopFade(0.1)
endin
</CsInstruments>
<CsScore>
{ 36 KEY
i "Key" [$KEY / 18] 0.08
}
i "Motor" 0 2.1
</CsScore>
</CsoundSynthesizer>
