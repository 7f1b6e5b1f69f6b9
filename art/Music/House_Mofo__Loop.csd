; In flight: forty-eight bars of house in A minor. It leaves room for the engine and the voice.
; bake: loop=96
<CsoundSynthesizer>
<CsInstruments>
#define BPM #120#
#include "band.inc"

instr Song
  ; The groove: Am7 Am7 Fmaj7 G | Am7 Am7 Dm7 Em7
  SBass = {{A1 - . A1 . . A2 . . A1 . . G2 . A2 . | A1 - . A1 . . A2 . . A1 . . C2 . E2 .
          | F1 - . F1 . . F2 . . F1 . . E2 . F2 . | G1 - . G1 . . G2 . . G1 . . B1 . D2 .
          | A1 - . A1 . . A2 . . A1 . . G2 . A2 . | A1 - . A1 . . A2 . . A1 . . B1 . C2 .
          | D2 - . D2 . . D3 . . D2 . . C3 . A2 . | E2 - . E2 . . E3 . . E2 . . D2 . B1 .}}
  SKeys = {{G3+C4+E4 - . G3+C4+E4 - . G3+C4+E4 . . . G3+C4+E4 - . . . . | . . G3+C4+E4 - . . G3+B3+E4 - . G3+C4+E4 - - . . . .
          | A3+C4+E4 - . A3+C4+E4 - . A3+C4+E4 . . . A3+C4+E4 - . . . . | . . G3+B3+D4 - . . G3+B3+D4 - . G3+B3+E4 - - . . . .
          | G3+C4+E4 - . G3+C4+E4 - . G3+C4+E4 . . . G3+C4+E4 - . . . . | . . G3+C4+E4 - . . G3+B3+E4 - . G3+C4+E4 - - . . . .
          | A3+C4+F4 - . A3+C4+F4 - . A3+C4+F4 . . . A3+C4+F4 - . . . . | . . B3+D4+G4 - . . B3+D4+G4 - . G3+B3+E4 - - . . . .}}
  STune = {{E4 A4 B4 C5 - E5 - - | . . D5 C5 - B4 G4 - | A4 - - - . C5 E5 - | D5 - - B4 - - . .
          | E4 A4 B4 C5 - E5 - - | . . G5 E5 - D5 C5 - | D5 - - F5 - E5 C5 - | B4 - - - - - . .}}
  SSparkle = {{A4 . E5 . A5 . E5 C5 . E5 . A4 C5 . E5 . | A4 . E5 . G5 . E5 C5 . E5 . A4 B4 . C5 .
             | F4 . C5 . A5 . E5 C5 . E5 . F4 A4 . C5 . | G4 . D5 . G5 . D5 B4 . D5 . G4 B4 . D5 .
             | A4 . E5 . A5 . E5 C5 . E5 . A4 C5 . E5 . | A4 . E5 . G5 . E5 C5 . E5 . A4 B4 . C5 .
             | D4 . A4 . F5 . D5 A4 . C5 . F4 A4 . D5 . | E4 . B4 . G5 . E5 B4 . D5 . G4 B4 . E5 .}}

  ; The lift: Fmaj7 G Em7 Am | Dm7 G Cmaj7 E7
  SLiftPad = {{F3+A3+C4+E4 | G3+B3+D4 | G3+B3+D4+E4 | A3+C4+E4 | F3+A3+C4+D4 | G3+B3+D4 | G3+B3+C4+E4 | G#3+B3+D4+E4}}
  SLiftTune = {{A5 - - G5 - E5 C5 - | D5 - - E5 - G5 - - | G5 - - E5 - D5 B4 - | C5 - B4 A4 - - . .
              | F5 - - E5 - D5 A4 - | B4 - D5 G5 - - F5 - | E5 - - - G5 - E5 - | D5 - B4 - G#4 - . .}}
  SLiftBass = {{F1 F2 . F2 F1 F2 . F2 | G1 G2 . G2 G1 G2 . G2 | E2 E3 . E3 E2 E3 . G2 | A1 A2 . A2 A1 A2 . C2
              | D2 D3 . D3 D2 D3 . A1 | G1 G2 . G2 G1 G2 . B1 | C2 C3 . C3 C2 C3 . D2 | E2 E3 . E3 E2 D2 B1 G#1}}

  Play "Bass", 1, 0, 16, 16, SBass
  Play "Keys", 1.2, 0, 16, 16, SKeys
  Play "Pluck", 0.7, 0, 8, 16, SSparkle
  Play "Lead", 0.85, 8, 8, 8, STune

  Play "Bass", 1, 16, 8, 8, SLiftBass
  Play "Pad", 1.4, 16, 16, 1, SLiftPad
  Play "Lead", 0.85, 16, 8, 8, SLiftTune

  ; The drums drop out and a bell takes the tune.
  Play "Bass", 0.8, 24, 8, 1, "F2 G2 E2 A2 D2 G2 C2 E2"
  Play "Keys", 1, 24, 8, 1, SLiftPad
  Play "Bell", 1.2, 24, 8, 8, SLiftTune

  Play "Bass", 1, 32, 8, 16, SBass
  Play "Keys", 1.2, 32, 8, 16, SKeys
  Play "Pluck", 0.6, 32, 8, 16, SSparkle
  Play "Lead", 0.85, 32, 8, 8, STune

  Play "Bass", 1, 40, 8, 8, SLiftBass
  Play "Pad", 1.4, 40, 8, 1, SLiftPad
  Play "Lead", 0.8, 40, 8, 8, SLiftTune
  Play "Bell", 0.6, 40, 8, 8, SLiftTune

  Play "Kick", 1, 0, 24, 4, "X"
  Play "Kick", 0.8, 28, 3, 4, "X ."
  Play "Kick", 1, 32, 16, 4, "X"
  Play "Clap", 0.9, 4, 20, 4, ". X"
  Play "Clap", 0.9, 32, 16, 4, ". X"
  Play "Hat", 0.9, 0, 48, 16, "o o X o"
  Play "OpenHat", 1, 8, 16, 8, ". X"
  Play "OpenHat", 1, 32, 16, 8, ". X"
  Play "Snare", 0.7, 31, 1, 16, "o . o . o . o o x o x x X x X X"
  Play "Tom", 0.9, 15, 1, 16, ". . . . . . . . . . A3 . E3 E3 A2 ."
  Play "Tom", 0.9, 47, 1, 16, ". . . . . . . . B3 . G#3 G#3 E3 . B2 B2"
  Play "Crash", 0.7, 0, 48, 1, "X . . . . . . ."
endin
</CsInstruments>
<CsScore>
i "Song" 0 0
i "Desk" 0 100
</CsScore>
</CsoundSynthesizer>
