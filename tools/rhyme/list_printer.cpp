/*
 * Counts the words of the current list and writes the separating empty line only when a new list's
 * first word comes.
 */
#include "list_printer.h"

bool ListPrinter::Print(std::string_view word) {
    if (printedInList_ == limit_) return false;
    if (printedInList_ == 0 && printedAny_) std::fputc('\n', out_);
    std::fwrite(word.data(), 1, word.size(), out_);
    std::fputc('\n', out_);
    ++printedInList_;
    printedAny_ = true;
    return printedInList_ < limit_;
}
