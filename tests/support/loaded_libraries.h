#pragma once

// Whether the process has loaded a library whose file name contains the
// text, such as "libQt6Svg" or "/imageformats/".
bool IsLoaded(const char* library);
