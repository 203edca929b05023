/*
 * Turns blank-separated hexadecimal pairs into bytes, parsing each whitespace-delimited token with
 * stoi in base 16.
 */
#include "support/hex_bytes.h"

#include <sstream>

std::string FromHex(std::string_view hex)
{
    std::istringstream pairs{std::string(hex)};
    std::string bytes;
    std::string pair;
    while (pairs >> pair)
        bytes += static_cast<char>(std::stoi(pair, nullptr, 16));
    return bytes;
}
