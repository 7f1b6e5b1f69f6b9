; A choice is cancelled or refused: a dull, low tink.
<CsoundSynthesizer>
<CsInstruments>
nchnls = 1
#include "effects.inc"

instr Tink
  aTone = poscil:a(1, 230) + poscil:a(0.45, 460) + poscil:a(0.3, 690) + poscil:a(0.15, 1265)
  out aTone * Strike(0.002, 0.12)
endin
</CsInstruments>
<CsScore>
i "Tink" 0 0.077
</CsScore>
</CsoundSynthesizer>
