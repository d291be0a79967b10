// Part of every libFuzzer target: the fuzzing build must keep assertions on,
// so that a broken invariant stops the fuzzer where it breaks.
#ifdef NDEBUG
#error "the fuzzing build defines NDEBUG: assertions would be off"
#endif
