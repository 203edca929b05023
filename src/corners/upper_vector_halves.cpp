/*
 * Runs vzeroupper only where the running processor reports AVX.
 */
#include "corners/upper_vector_halves.h"

#include <immintrin.h>

namespace corners {
namespace {

__attribute__((target("avx"))) void ZeroUpper()
{
    _mm256_zeroupper();
}

} // namespace

void ClearUpperVectorHalves()
{
    if (__builtin_cpu_supports("avx"))
        ZeroUpper();
}

} // namespace corners
