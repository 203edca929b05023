#pragma once

#include <string>
#include <string_view>

// Bytes written as hexadecimal pairs with blanks between them, as a file
// layout lists them ("47 72 E4").
std::string FromHex(std::string_view hex);
