// Allocations that system libraries keep for the life of the process are not our leaks; among
// them the C library's list of locale folders that newlocale makes from LOCPATH, which the tests
// of the paper locales set, and keeps for the locales it loaded from there.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n"
         "leak:libasound\n"
         "leak:libdbus\n"
         "leak:libglib\n"
         "leak:__argz_add_sep\n";
}
