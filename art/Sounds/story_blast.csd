; The blast before the story's last words. Played at full volume, so it is quieter here.
; bake: peak=-11
<CsoundSynthesizer>
<CsInstruments>
nchnls = 1
#include "effects.inc"
</CsInstruments>
<CsScore>
i "Blast" 0 3.2 3800 90 0.25
i "Bell" 0 3 38 0.4
i "Bell" 0 3 50 0.3
i "Bell" 0 3 57 0.25
i "Room" 0 4 0.35 0.85
</CsScore>
</CsoundSynthesizer>
