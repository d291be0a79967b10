Echo Off
C:\Rhyme\Zurerur C:\Rhyme
