; A button is accepted: one round, friendly beep.
<CsoundSynthesizer>
<CsInstruments>
nchnls = 2
#include "effects.inc"
</CsInstruments>
<CsScore>
i "Bell" 0 0.22 81 1
i "Blip" 0 0.07 69 0.35
i "Room" 0 0.35 0.25 0.5
</CsScore>
</CsoundSynthesizer>
