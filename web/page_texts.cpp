// Writes the page's texts (site/texts.js) from the tables: the page's own texts by name, and the
// faces its windows draw with, the family the windows name and the faces drawn in its place
// (forms/form.h), then the browser's sans-serif as the last resort.
// Usage: setsuna_page_texts OUTPUT
#include "forms/page_texts.h"

#include "forms/form.h"
#include "web/json_text.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

std::string fontFamily() {
    std::string faces = web::jsonText(forms::gothicFamily);
    for (const std::string_view face : forms::gothicFaces) {
        faces += ", " + web::jsonText(face);
    }
    return faces + ", sans-serif";
}

std::string texts() {
    std::string script = "// Written by the build (web/page_texts.cpp) from the tables.\n"
                         "\"use strict\";\n\nconst setsunaTexts = {\n";
    for (const forms::PageText& text : forms::pageTexts) {
        script += "  " + std::string(text.name) + ": " + web::jsonText(text.text) + ",\n";
    }
    return script + "};\nconst setsunaFaces = " + web::jsonText(fontFamily()) + ";\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: setsuna_page_texts OUTPUT\n");
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << texts();
    if (!out.flush()) {
        std::fprintf(stderr, "setsuna_page_texts: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
