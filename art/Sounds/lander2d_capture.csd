; A base is captured: the flag clicks home and a chime climbs.
<CsoundSynthesizer>
<CsInstruments>
nchnls = 1
#include "effects.inc"
</CsInstruments>
<CsScore>
i "Knock" 0 0.12 420
i "Bell" 0.04 0.4 74 0.7
i "Bell" 0.12 0.4 78 0.7
i "Bell" 0.20 0.5 81 0.7
i "Bell" 0.32 0.9 86 0.8
i "Blip" 0.32 0.4 62 0.3
i "Room" 0 1.3 0.3 0.65
</CsScore>
</CsoundSynthesizer>
