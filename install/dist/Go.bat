Echo Off
Type Go.txt
