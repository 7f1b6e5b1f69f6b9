; A level is completed perfectly: the game's motif as a fanfare, with a sparkle on top.
<CsoundSynthesizer>
<CsInstruments>
nchnls = 1
#include "effects.inc"
</CsInstruments>
<CsScore>
i "Blip" 0.00 0.14 67 0.5
i "Blip" 0.10 0.14 72 0.5
i "Blip" 0.20 0.14 74 0.5
i "Blip" 0.30 0.14 76 0.5
i "Blip" 0.40 0.22 79 0.55
i "Blip" 0.60 0.9 84 0.4
i "Blip" 0.60 0.9 60 0.3
i "Bell" 0.60 1.4 76 0.3
i "Bell" 0.60 1.4 79 0.3
i "Bell" 0.74 0.8 88 0.25
i "Bell" 0.82 0.8 91 0.22
i "Bell" 0.90 1.1 96 0.2
i "Room" 0 2.2 0.35 0.72
</CsScore>
</CsoundSynthesizer>
