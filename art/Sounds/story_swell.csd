; Dread builds under the story for the 24 s of its typing. Played at full volume, so it is quiet here.
; bake: peak=-17
<CsoundSynthesizer>
<CsInstruments>
nchnls = 1
#include "effects.inc"

; One drifting string of the cluster. p4: MIDI note, p5: level.
instr Drone
  kHz = cpsmidinn(p4) * expon:k(1, p3, 1.03) * (1 + randi:k(0.005, 0.7, random:i(0, 1)))
  aTone butlp vco2(1, kHz) + vco2(1, kHz * 1.007), expon:k(260, p3, 2400)
  aPulse = 1 + poscil:a(0.25, expon:k(0.6, p3, 7))
  gaDry += linen:a(aTone * aPulse * expon:a(0.3, p3, 1), 2, p3, 1) * p5
endin
</CsInstruments>
<CsScore>
i "Drone" 0 23.2 38 0.5
i "Drone" 0 23.2 45 0.35
i "Drone" 5 18.2 53 0.25
i "Drone" 10 13.2 56 0.22
i "Drone" 14 9.2 63 0.18
i "Drone" 17 6.2 74 0.14
i "Room" 0 23.9 0.6 0.85
</CsScore>
</CsoundSynthesizer>
