; Gas sputters from a hole in the hull.
; bake: loop=2
<CsoundSynthesizer>
<CsInstruments>
nchnls = 1
#include "effects.inc"

instr Leak
  aHiss butbp pinker(), 3200 + randi:k(500, 5), 2400
  out aHiss * (1 + randi:k(0.45, 16)) * LoopFade(0.25)
endin
</CsInstruments>
<CsScore>
i "Leak" 0 2.25
</CsScore>
</CsoundSynthesizer>
