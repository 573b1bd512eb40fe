# pelagora_test_environment(TARGET VAR=VALUE... [WRAPPER...]): every run of
# the binary's tests, and the listing of them, goes through `env` with these
# settings (and then through the wrapper, when one follows them).
# gtest_discover_tests' PROPERTIES flattens a list-valued ENVIRONMENT into
# name/value pairs, so that all but its first variable, and any property
# after it such as TIMEOUT, would be lost; the settings travel here instead.
function(pelagora_test_environment target)
  set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR "env;${ARGN}")
endfunction()
