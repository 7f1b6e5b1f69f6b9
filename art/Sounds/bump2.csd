; A craft or its payload knocks against something: middle.
<CsoundSynthesizer>
<CsInstruments>
nchnls = 1
#include "effects.inc"
</CsInstruments>
<CsScore>
i "Knock" 0 0.28 215
i "Room" 0 0.33 0.1 0.4
</CsScore>
</CsoundSynthesizer>
