; A bomb or a bullet leaves the ship: a pop and a falling whistle.
<CsoundSynthesizer>
<CsInstruments>
nchnls = 1
#include "effects.inc"

instr Launch
  aWhistle poscil Strike(0.004, 0.42), expseg:a(1500, 0.07, 620, p3 - 0.07, 240)
  aPop butbp rand:a(2) * Strike(0.001, 0.06), 900, 900
  out tanh(aWhistle * 1.5 + aPop)
endin
</CsInstruments>
<CsScore>
i "Launch" 0 0.28
</CsScore>
</CsoundSynthesizer>
