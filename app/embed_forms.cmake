# Writes OUTPUT, a C++ source whose DesignedFormsJson() gives the text of
# INPUT (the forms' JSON) as it stands: cmake -DINPUT=... -DOUTPUT=... -P this.
file(READ "${INPUT}" json)
file(WRITE "${OUTPUT}.new"
     "// Made at build time from the forms' JSON (tools/web-forms); not edited by hand.\n"
     "#include \"app/designed_forms.h\"\n\n"
     "std::string_view DesignedFormsJson() {\n"
     "    static constexpr char text[] = R\"helvarin_forms(${json})helvarin_forms\";\n"
     "    return {text, sizeof text - 1};\n"
     "}\n")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
