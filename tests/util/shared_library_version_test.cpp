/*
 * Checks that a SharedLibraryVersion query fills its version fields only from a library already
 * loaded into the process, without loading it or keeping it loaded, and that sharedLibraryVersion
 * reads major, minor and build from the numbers after ".so." in a file name. The first test loads
 * and unloads two test libraries around the query, probing with RTLD_NOLOAD to see what is
 * resident.
 */
#include "util/shared_library_version.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

using namespace vexa;

TEST(LibraryVersion, OnlyALoadedLibraryWithAVersionFillsTheFields) {
  const char* soname = "libvexa_test_versioned.so.1";
  SharedLibraryVersion query(soname);
  // Not loaded yet: found by name without loading it, so nothing changes.
  EXPECT_EQ(query.libraryName(), soname);
  EXPECT_EQ(query.majorVersion, 0u);
  EXPECT_EQ(query.buildNumber, 0u);
  // RTLD_NOLOAD returns null for a library that is not resident, so this shows the constructor's
  // lookup did not load it.
  EXPECT_EQ(::dlopen(soname, RTLD_LAZY | RTLD_NOLOAD), nullptr);

  void* versioned = ::dlopen(VEXA_TEST_VERSIONED_LIB, RTLD_LAZY);
  ASSERT_NE(versioned, nullptr) << ::dlerror();
  // Giving the name again after the dlopen repeats the lookup, which now finds the library loaded
  // and fills the fields.
  EXPECT_EQ(query.libraryName(soname), soname);
  EXPECT_EQ(query.majorVersion, 1u);
  EXPECT_EQ(query.minorVersion, 2u);
  EXPECT_EQ(query.buildNumber, 3u);
  EXPECT_EQ(query.platformId, 0u);
  EXPECT_FALSE(query.isWindowsNt());

  // A loaded library without a version, and one that is not loaded, keep the fields.
  void* plain = ::dlopen(VEXA_TEST_UNVERSIONED_LIB, RTLD_LAZY);
  ASSERT_NE(plain, nullptr) << ::dlerror();
  EXPECT_EQ(query.libraryName("libvexa_test_unversioned.so"), "libvexa_test_unversioned.so");
  EXPECT_EQ(query.majorVersion, 1u);
  EXPECT_EQ(query.minorVersion, 2u);
  EXPECT_EQ(query.buildNumber, 3u);
  query.libraryName("libnot_loaded_anywhere.so.9");
  EXPECT_EQ(query.libraryName(), "libnot_loaded_anywhere.so.9");
  EXPECT_EQ(query.majorVersion, 1u);

  // The query took no lasting reference: the library unloads when its loader lets go.
  ::dlclose(versioned);
  ::dlclose(plain);
  // The probe is null again after both dlclose calls, which would not hold if the query still held
  // a handle to the library.
  EXPECT_EQ(::dlopen(soname, RTLD_LAZY | RTLD_NOLOAD), nullptr);
}

TEST(LibraryVersion, NumbersInTheFileName) {
  struct Case {
    const char* name;
    bool found;
    std::uint32_t major, minor, build;
  };
  // Missing parts count as 0, so "libx.so.5.1" gives 5, 1, 0; "libx.so.abc" has no number and
  // "/a.so.1/libx.so" has numbers only in a directory, so both fail.
  const Case cases[] = {
      {"/usr/lib/libx.so.1.2.3", true, 1, 2, 3}, {"libx.so.6", true, 6, 0, 0},
      {"libx.so.5.1", true, 5, 1, 0},            {"libx.so", false, 0, 0, 0},
      {"libx.so.abc", false, 0, 0, 0},           {"/a.so.1/libx.so", false, 0, 0, 0},
  };
  for (const auto& c : cases) {
    std::uint32_t major = 0, minor = 0, build = 0;
    EXPECT_EQ(sharedLibraryVersion(c.name, major, minor, build), c.found) << c.name;
    if (c.found) {
      EXPECT_EQ(major, c.major) << c.name;
      EXPECT_EQ(minor, c.minor) << c.name;
      EXPECT_EQ(build, c.build) << c.name;
    }
  }
}
