# Our own targets build with every common warning as an error; third-party
# code (GoogleTest, Qt's generated files) is not held to this.
function(parzello_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
    -Wshadow -Wconversion -Wno-sign-conversion)
endfunction()
