# Our own targets build with every common warning; third-party code
# (GoogleTest, Qt's generated files) is not held to this. The presets and CI
# make them errors, where we know the compiler. Packagers build with
# compilers and flags of their own, whose new warnings must not stop them.
option(PARZELLO_WARNINGS_AS_ERRORS "Treat the compiler's warnings as errors" OFF)

function(parzello_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
    -Wshadow -Wconversion -Wno-sign-conversion)
  if(PARZELLO_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
