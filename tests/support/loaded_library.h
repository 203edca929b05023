#pragma once

// Whether the process has loaded a library whose file name contains the
// given part, such as "libcups".
bool IsLoaded(const char* library);
