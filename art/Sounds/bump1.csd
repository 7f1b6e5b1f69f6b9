; A craft or its payload knocks against something: low.
<CsoundSynthesizer>
<CsInstruments>
nchnls = 1
#include "effects.inc"
</CsInstruments>
<CsScore>
i "Knock" 0 0.3 170
i "Room" 0 0.35 0.1 0.4
</CsScore>
</CsoundSynthesizer>
