; A level is completed: a short major arpeggio.
<CsoundSynthesizer>
<CsInstruments>
nchnls = 1
#include "effects.inc"
</CsInstruments>
<CsScore>
i "Blip" 0.00 0.14 67 0.5
i "Blip" 0.09 0.14 72 0.5
i "Blip" 0.18 0.14 76 0.5
i "Blip" 0.27 0.5 79 0.5
i "Bell" 0.27 0.9 79 0.5
i "Bell" 0.27 0.9 72 0.4
i "Room" 0 1.3 0.3 0.65
</CsScore>
</CsoundSynthesizer>
