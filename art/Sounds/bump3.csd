; A craft or its payload knocks against something: high.
<CsoundSynthesizer>
<CsInstruments>
nchnls = 1
#include "effects.inc"
</CsInstruments>
<CsScore>
i "Knock" 0 0.25 268
i "Room" 0 0.3 0.1 0.4
</CsScore>
</CsoundSynthesizer>
