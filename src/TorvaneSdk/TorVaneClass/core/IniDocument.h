#pragma once

// Texts stay the bytes that they are in the file.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <string>

namespace sdk {

/// An INI text in UTF-8, with sections and keys that match in any case.
class IniDocument : public CSimpleIniA {
public:
    explicit IniDocument(const std::string& text) : CSimpleIniA(/*a_bIsUtf8=*/true) { LoadData(text); }
};

} // namespace sdk
