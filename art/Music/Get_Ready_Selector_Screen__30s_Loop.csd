; The menus: sixteen bright bars in D major. The tune opens with the game's motif, 5-1-2-3-5.
; bake: loop=30
<CsoundSynthesizer>
<CsInstruments>
#define BPM #128#
#include "band.inc"

instr Song
  ; D Bm G A | D Bm Em A
  Play "Lead", 1, 0, 8, 8, {{A4 D5 E5 F#5 - A5 - . | F#5 - D5 B4 - - . . | B4 D5 E5 G5 - F#5 E5 D5 | E5 - - C#5 - A4 . .
                           | A4 D5 E5 F#5 - A5 - . | B5 - A5 F#5 - D5 . . | G5 - F#5 E5 - B4 D5 - | E5 - - - - - . .}}
  Play "Bass", 1, 0, 8, 8, {{D2 . D3 D2 . D2 A2 D3 | B1 . B2 B1 . B1 F#2 A2 | G1 . G2 G1 . G1 D2 G2 | A1 . A2 A1 . A1 B1 C#2
                           | D2 . D3 D2 . D2 A2 D3 | B1 . B2 B1 . B1 D2 F#2 | E2 . E3 E2 . E2 B1 G1 | A1 . A2 A1 . A2 G2 F#2}}
  Play "Keys", 1, 0, 8, 8, {{. A3+D4+F#4 . A3+D4+F#4 - . A3+E4+F#4 . | . A3+D4+F#4 . B3+D4+F#4 - . B3+D4+F#4 .
                           | . B3+D4+G4 . B3+D4+G4 - . B3+D4+F#4 . | . A3+C#4+E4 . A3+C#4+E4 - . A3+C#4+E4 .
                           | . A3+D4+F#4 . A3+D4+F#4 - . A3+E4+F#4 . | . A3+D4+F#4 . B3+D4+F#4 - . B3+D4+F#4 .
                           | . B3+D4+G4 . B3+D4+G4 - . B3+E4+G4 . | . A3+D4+E4 . A3+C#4+E4 - . A3+C#4+G4 .}}

  ; G A F#m Bm | Em G Asus A
  Play "Lead", 1, 8, 8, 8, {{B5 - - A5 - G5 D5 - | E5 - - F#5 - G5 A5 - | A5 - - F#5 - E5 C#5 - | D5 - E5 F#5 - - . .
                           | G5 - - F#5 - E5 B4 - | D5 - E5 G5 - B5 - - | A5 - - - E5 - D5 - | C#5 - - - . . . .}}
  Play "Bass", 1, 8, 8, 8, {{G1 G2 G1 G2 G1 G2 G1 G2 | A1 A2 A1 A2 A1 A2 A1 G2 | F#1 F#2 F#1 F#2 F#1 F#2 A1 A2
                           | B1 B2 B1 B2 B1 B2 A1 F#2 | E2 E3 E2 E3 E2 E3 F#2 F#2 | G1 G2 G1 G2 G1 G2 G1 G2
                           | A1 A2 A1 A2 A1 A2 A1 A2 | A1 - . A1 . A1 B1 C#2}}
  Play "Pad", 1.2, 8, 8, 1, {{G3+B3+D4+F#4 | A3+C#4+E4 | F#3+A3+C#4+E4 | F#3+B3+D4
                            | G3+B3+D4+E4 | G3+B3+D4 | A3+D4+E4 | A3+C#4+E4}}
  Play "Pluck", 0.8, 8, 8, 8, {{G4 B4 D5 B4 G4 B4 D5 G5 | A4 C#5 E5 C#5 A4 C#5 E5 C#5 | F#4 A4 C#5 A4 F#4 A4 C#5 F#5
                              | F#4 B4 D5 B4 F#4 B4 D5 B4 | E4 G4 B4 G4 E4 G4 B4 E5 | G4 B4 D5 B4 G4 B4 D5 B4
                              | A4 D5 E5 D5 A4 D5 E5 A5 | A5 E5 C#5 A4 E5 C#5 A4 E4}}

  Play "Kick", 1, 0, 8, 8, "X . . x X . . . | X . . x X . . x"
  Play "Kick", 1, 8, 8, 4, "X"
  Play "Snare", 0.9, 0, 15, 4, ". X"
  Play "Snare", 0.9, 15, 1, 16, ". . . . X . . o . o x . X x x X"
  Play "Hat", 1, 0, 16, 16, "x . X o"
  Play "OpenHat", 1, 8, 7, 8, ". x"
  Play "Crash", 0.8, 0, 16, 1, "X . . . . . . ."
endin
</CsInstruments>
<CsScore>
i "Song" 0 0
i "Desk" 0 34
</CsScore>
</CsoundSynthesizer>
