; Mission complete: a fanfare on the game's motif and a lap of honour, twenty-eight bars in C major.
; bake: loop=60
<CsoundSynthesizer>
<CsInstruments>
#define BPM #112#
#include "band.inc"

instr Song
  ; The fanfare: C F Ab-Bb C
  Play "Brass", 1, 0, 4, 12, {{G4 C5 D5 E5 - - G5 - - - - . | A5 - - F5 - A5 C6 - - - - .
                             | Ab5 - - Eb5 F5 Ab5 Bb5 - - F5 G5 Bb5 | C6 - - - - - - - - . . .}}
  Play "Brass", 0.4, 0, 4, 2, "G3+C4+E4 - | A3+C4+F4 - | Ab3+C4+Eb4 Bb3+D4+F4 | C4+E4+G4 -"
  Play "Bass", 1, 0, 4, 4, "C2 - C2 - | F2 - F2 - | Ab1 - Bb1 - | C2 - G1 B1"
  Play "Kick", 1, 0, 4, 4, "X . X ."
  Play "Snare", 0.7, 0, 3, 12, ". . . X o o . . . X o x"
  Play "Tom", 1, 3, 1, 16, ". . . . . . . . G3 G3 E3 E3 C3 C3 G2 G2"

  ; The lap of honour: C G Am F | C Em F G
  STune = {{G4 C5 D5 E5 - G5 - - | G5 - F5 E5 - D5 - . | C5 - D5 E5 - A5 - - | A5 - G5 F5 - - . .
          | G4 C5 D5 E5 - G5 - - | B5 - A5 G5 - E5 - . | F5 - A5 C6 - A5 F5 - | G5 - - - D5 - . .}}
  SBass = {{C2 - . C2 G2 . C3 G2 | B1 - . B1 G2 . B2 G2 | A1 - . A1 E2 . A2 G2 | F2 - . F2 C2 . F2 D2
          | C2 - . C2 G2 . C3 G2 | E2 - . E2 B1 . E2 G2 | F2 - . F2 C2 . F2 F#2 | G2 - . G2 G1 . A1 B1}}
  SKeys = {{G3+C4+E4 - . G3+C4+E4 - . G3+C4+E4 . | G3+B3+D4 - . G3+B3+D4 - . G3+B3+D4 .
          | A3+C4+E4 - . A3+C4+E4 - . A3+C4+E4 . | A3+C4+F4 - . A3+C4+F4 - . A3+C4+F4 .
          | G3+C4+E4 - . G3+C4+E4 - . G3+C4+E4 . | G3+B3+E4 - . G3+B3+E4 - . G3+B3+E4 .
          | A3+C4+F4 - . A3+C4+F4 - . A3+C4+F4 . | G3+C4+D4 - . G3+B3+D4 - . B3+D4+F4 .}}
  Play "Lead", 1, 4, 8, 8, STune
  Play "Bass", 1, 4, 8, 8, SBass
  Play "Keys", 1.2, 4, 8, 8, SKeys

  ; The middle: Am Em F C | Dm Am Bb G
  Play "Bell", 1.3, 12, 8, 8, {{E5 . A5 B5 C6 . B5 A5 | G5 . . E5 . . B4 . | C5 . F5 G5 A5 . G5 F5 | E5 . . G5 . . . .
                              | D5 . F5 G5 A5 . D6 . | C6 . B5 A5 . E5 . . | F5 . Bb5 C6 D6 . C6 Bb5 | B5 . . G5 . D5 . .}}
  Play "Pad", 1.5, 12, 8, 1, "A3+C4+E4 G3+B3+E4 A3+C4+F4 G3+C4+E4 A3+D4+F4 A3+C4+E4 Bb3+D4+F4 B3+D4+G4"
  Play "Bass", 1, 12, 8, 8, {{A1 - - A1 - . E2 A2 | E2 - - E2 - . B1 E2 | F2 - - F2 - . C2 F2 | C2 - - C2 - . G1 C2
                            | D2 - - D2 - . A1 D2 | A1 - - A1 - . E2 A2 | Bb1 - - Bb1 - . F2 Bb2 | G1 G2 G1 G2 G1 G2 A1 B1}}

  Play "Brass", 1, 20, 8, 8, STune
  Play "Bell", 0.5, 20, 8, 8, STune
  Play "Bass", 1, 20, 8, 8, SBass
  Play "Keys", 1.2, 20, 8, 8, SKeys
  Play "Pluck", 0.6, 20, 8, 8, {{C5 G4 E5 G4 C5 G4 E5 C5 | B4 G4 D5 G4 B4 G4 D5 B4 | C5 A4 E5 A4 C5 A4 E5 C5
                               | C5 A4 F5 A4 C5 A4 F5 C5 | C5 G4 E5 G4 C5 G4 E5 C5 | B4 G4 E5 G4 B4 G4 E5 B4
                               | C5 A4 F5 A4 C5 A4 F5 C5 | D5 G4 B4 G4 D5 B4 G4 D4}}

  Play "Kick", 1, 4, 24, 8, "X . . x X . . ."
  Play "Snare", 0.9, 4, 8, 16, ". . . . X . . . . o . . X . . o"
  Play "Clap", 0.7, 12, 15, 4, ". X"
  Play "Snare", 0.8, 19, 1, 16, ". . . . . . . . o o x o x x X X"
  Play "Snare", 0.8, 20, 7, 4, ". X"
  Play "Snare", 0.8, 27, 1, 12, ". . . X . . x o o X x X"
  Play "Hat", 1, 4, 24, 16, "x . X o"
  Play "OpenHat", 0.9, 20, 7, 8, ". x"
  Play "Crash", 0.8, 0, 4, 1, "X . . X"
  Play "Crash", 0.7, 4, 24, 1, "X . . . . . . ."
endin
</CsInstruments>
<CsScore>
i "Song" 0 0
i "Desk" 0 64
</CsScore>
</CsoundSynthesizer>
