; A craft or a soda machine blows up. The game plays it at full volume, so it is quieter here.
; bake: peak=-10
<CsoundSynthesizer>
<CsInstruments>
nchnls = 1
#include "effects.inc"
</CsInstruments>
<CsScore>
i "Blast" 0 1.7 6000 120 0.8
i "Room" 0 2 0.2 0.7
</CsScore>
</CsoundSynthesizer>
