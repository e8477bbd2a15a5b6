// Hindi text from the language files and from players, as the codes of the display font.
#include "FuzzSetup.h"
#include "localization/Utility.h"

using namespace korvi;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte picks the encoding: UTF-8 as the files hold it, or raw UTF-16 to reach every code unit.
    if (size == 0) return 0;
    const QString text = data[0] % 2 ? fuzz::utf16Of(data + 1, size - 1) : fuzz::textOf(data + 1, size - 1);
    (void)Utility::ConvertToChanakya(text);
    (void)Utility::Replace_Symbols(text);
    return 0;
}
