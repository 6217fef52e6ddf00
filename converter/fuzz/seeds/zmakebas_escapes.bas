# A type-in in zmakebas's form
10 PRINT AT 10,10;"\a\b";\::;\{16}\{2}\
  "\* 1983 \\"
20 REM \  \'. \{0x41}\z
