# Compiler and linker settings of the web edition (emscripten, Qt for WebAssembly, no threads),
# included by the top-level CMakeLists.txt before any target exists.

# The program throws and catches its run-time errors (basics/run_error.h) and ALGLIB's; Qt's own
# link options switch catching off, which would end the program at the first error instead of
# showing its message box. ALGLIB is compiled with the same exceptions (tools/web/prepare.sh).
get_target_property(galaxy_qt_link_options Qt6::Platform INTERFACE_LINK_OPTIONS)
list(REMOVE_ITEM galaxy_qt_link_options "SHELL:-s DISABLE_EXCEPTION_CATCHING=1")
set_target_properties(Qt6::Platform PROPERTIES INTERFACE_LINK_OPTIONS "${galaxy_qt_link_options}")
add_compile_options(-fexceptions)
add_link_options(-fexceptions "SHELL:-s DISABLE_EXCEPTION_CATCHING=0")

# Qt for WebAssembly is built without threads, and so is the program: what runs on a second
# thread elsewhere is done in place (basics/threads.h). The thread library the core names is none.
add_library(Threads::Threads INTERFACE IMPORTED)
