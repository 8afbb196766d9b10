# Writes OUT, a C++ file holding the bytes of IN as the array SYM.
file(READ ${IN} hex HEX)
string(LENGTH "${hex}" len)
math(EXPR size "${len} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE ${OUT} "// Generated from ${IN}; do not edit.\n"
  "extern const unsigned char ${SYM}[];\nextern const unsigned long ${SYM}_size;\n"
  "const unsigned char ${SYM}[] = {\n${bytes}0x00};\n"
  "const unsigned long ${SYM}_size = ${size};\n")
