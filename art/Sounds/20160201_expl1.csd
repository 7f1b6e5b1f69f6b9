; A bomb, a bullet or a gun's shot hits.
<CsoundSynthesizer>
<CsInstruments>
nchnls = 1
#include "effects.inc"
</CsInstruments>
<CsScore>
i "Blast" 0 0.65 4500 160 0.4
i "Room" 0 0.8 0.15 0.55
</CsScore>
</CsoundSynthesizer>
