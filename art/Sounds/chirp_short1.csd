; An employee hops aboard.
; bake: peak=-2.5
<CsoundSynthesizer>
<CsInstruments>
nchnls = 1
#include "effects.inc"

instr Chirp
  aTone poscil 1, expseg:a(p4, p3 * 0.7, p4 * 1.6, p3 * 0.3, p4 * 1.5)
  out linen:a(tanh(aTone * 1.6), 0.006, p3, 0.025)
endin
</CsInstruments>
<CsScore>
i "Chirp" 0 0.07 900
i "Chirp" 0.08 0.11 1200
</CsScore>
</CsoundSynthesizer>
