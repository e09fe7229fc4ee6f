// kf.ini as text: any file reads; setting keys and writing gives a file
// that reads back with the new values and every other key as it was.
#include <string>

#include "properties.h"
#include "settings/ini.h"
#include "settings/settings.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    IniFile ini(text);
    fuzz::require(ini.text() == text, "an unchanged file is not written back exactly", text);
    const Settings settings = read_settings(ini);
    for (int dec : {settings.dec.test_dec, settings.dec.p_dec, settings.dec.proc_dec})
        fuzz::require(dec >= 0 && dec <= 10, "decimals out of 0..10", text);

    const auto kept = ini.value("Other", "key");
    ini.set("Options", "test_dec", "7");
    ini.set("options", "font_name", "宋体");
    ini.remove("OPTIONS", "pos");
    const IniFile again(ini.text());
    fuzz::require(again.value("Options", "test_dec") == "7", "a set key reads back otherwise", ini.text());
    fuzz::require(again.value("Options", "font_name") == "宋体", "a set key reads back otherwise", ini.text());
    fuzz::require(!again.value("Options", "pos"), "a removed key reads back", ini.text());
    fuzz::require(again.value("Other", "key") == kept, "another section's key changed", ini.text());
    return 0;
}
