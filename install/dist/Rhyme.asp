Tavin Zurerur Dictionary 1.0 -- about this distribution
=======================================================

This edition is not published through a shareware association, and no
association's ombudsman stands behind it. It is the complete program: the
editor, the rhyme data, the help text and the installer, with nothing held
back for registered users.

Questions about a copy you received belong with whoever gave it to you.
