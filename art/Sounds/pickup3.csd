; The beam takes hold of the payload: a rising whoop that locks with two notes.
<CsoundSynthesizer>
<CsInstruments>
nchnls = 1
#include "effects.inc"

instr Whoop
  aTone poscil 0.5, expon:a(220, p3, 784) * (1 + poscil:a(0.04, 38))
  gaDry += linen:a(aTone, p3 * 0.6, p3, 0.03)
endin
</CsInstruments>
<CsScore>
i "Whoop" 0 0.16
i "Bell" 0.13 0.35 79 0.8
i "Bell" 0.20 0.5 86 0.8
i "Room" 0 0.8 0.25 0.6
</CsScore>
</CsoundSynthesizer>
