# Writes OUTPUT, a C++ source whose ProvideEmbeddedMagneticModel() gives the
# magnetic model's files (FILES, a ;-list) to the program under
# FOLDER/<file name>, their bytes inside the module (no file system needed):
#   cmake -DFILES=a;b -DFOLDER=/magnetic -DOUTPUT=... -P this.
set(body "")
set(calls "")
set(index 0)
foreach(file ${FILES})
  get_filename_component(name ${file} NAME)
  file(READ "${file}" hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
  string(APPEND body "constexpr char File${index}[${size}] = {${bytes}};\n")
  string(APPEND calls "    ProvideMagneticModelFile(\"${FOLDER}/${name}\", std::string_view(File${index}, sizeof File${index}));\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE "${OUTPUT}.new"
     "// Made at build time from the magnetic model's files; not edited by hand.\n"
     "#include \"core/engines/magnetic_declination.h\"\n\n"
     "namespace {\n${body}} // namespace\n\n"
     "void ProvideEmbeddedMagneticModel() {\n${calls}}\n")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
