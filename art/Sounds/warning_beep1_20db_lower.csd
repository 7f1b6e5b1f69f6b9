; The fault warning, two tones. The game plays it at full volume, so it is quiet here.
; bake: peak=-21 loop=0.6
<CsoundSynthesizer>
<CsInstruments>
nchnls = 1
#include "effects.inc"

instr Tone
  aTone = poscil:a(1, p4) + poscil:a(0.2, p4 * 2) + poscil:a(0.15, p4 * 3)
  out linen:a(aTone, 0.008, p3, 0.03)
endin
</CsInstruments>
<CsScore>
i "Tone" 0 0.16 880
i "Tone" 0.18 0.16 659
e 0.6
</CsScore>
</CsoundSynthesizer>
