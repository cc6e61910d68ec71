# The window tests of the program need a display: they run inside Xvfb when
# xvfb-run is installed and are reported as skipped otherwise.
find_program(BREL_XVFB_RUN xvfb-run)

# Registers the window tests FILTER (a gtest filter) as NAME on an Xvfb
# screen of SCREEN (e.g. 1280x1024x24) with TIMEOUT seconds.  The window
# tests take turns (one lock): xvfb-run -a picks its display number racily
# when two start at once.
function(brel_window_test name screen filter timeout)
  if(BREL_XVFB_RUN)
    add_test(NAME ${name}
             COMMAND ${BREL_XVFB_RUN} -a -s "-screen 0 ${screen}" $<TARGET_FILE:test_e2e>
                     --gtest_filter=${filter})
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "KWX_REQUIRE_WINDOW=1;SDL_VIDEODRIVER=x11;ASAN_OPTIONS=detect_leaks=0" TIMEOUT ${timeout}
      RESOURCE_LOCK xvfb_display)
  else()
    add_test(NAME ${name}
             COMMAND ${CMAKE_COMMAND} -E echo "xvfb-run is not installed: the window tests are skipped")
    set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "is skipped")
  endif()
endfunction()

brel_window_test(e2e.window_input_under_xvfb 1280x1024x24 WindowInput.* 300)
# A display lower than the default screen: the window fits it.
brel_window_test(e2e.window_fit_under_xvfb 1280x1000x24 WindowFit.* 120)
# A display far smaller than the default screen: the layout cut to it.
brel_window_test(e2e.window_small_screen_under_xvfb 700x400x24 WindowSmallScreen.* 180)
brel_window_test(e2e.window_preview_under_xvfb 1280x1024x24 WindowPreview.* 180)
# A beam of the user's own, dialogs and sliders by real input events.
brel_window_test(e2e.window_fields_under_xvfb 1280x1024x24 WindowFields.* 400)
# The bar's Hilfe and a dialog's "?": a box that no help is installed.
brel_window_test(e2e.window_help_under_xvfb 1280x1024x24 WindowHelp.* 120)
# One close of the window manager: one end question.
brel_window_test(e2e.window_close_under_xvfb 1280x1024x24 WindowClose.* 120)

# Libraries the end-to-end tests preload into the program to stand in for a
# file system: one that refuses record locks, one whose disk fills up, two
# whose files are swapped or planted by another process during a rename,
# one that holds a write until the test lets it go, and one whose read of
# a file waits without end; a wall clock that stands at a given second; and
# an allocator that fails from one large request on, or from a point inside
# a print on.
# They are built without the sanitizers (the program is started with
# verify_asan_link_order=0 so that its runtime accepts them first).
foreach(preload no_record_locks full_disk swap_on_rename plant_on_rename hold_write blocking_read fixed_clock fail_alloc)
  add_library(brel_preload_${preload} SHARED ${CMAKE_CURRENT_SOURCE_DIR}/e2e/preload/${preload}.c)
  target_compile_options(brel_preload_${preload} PRIVATE -fno-sanitize=all)
  target_link_options(brel_preload_${preload} PRIVATE -fno-sanitize=all)
  target_link_libraries(brel_preload_${preload} PRIVATE ${CMAKE_DL_LIBS})
  if(preload STREQUAL "fail_alloc")
    target_compile_options(brel_preload_${preload} PRIVATE -fexceptions)
  endif()
  add_dependencies(test_e2e brel_preload_${preload})
  string(TOUPPER ${preload} upper)
  target_compile_definitions(test_e2e PRIVATE BREL_PRELOAD_${upper}="$<TARGET_FILE:brel_preload_${preload}>")
endforeach()

# Signals, the result pane on a resize and the page viewer's keys and wheel.
brel_window_test(e2e.window_signals_under_xvfb 1280x1024x24 WindowSignals.* 400)
# The result list beside the object tree at every width of the tree.
brel_window_test(e2e.window_tree_width_under_xvfb 1280x1024x24 WindowTreeWidth.* 300)
# The output list's escapes and symbol bytes in the window's texts.
brel_window_test(e2e.window_text_under_xvfb 1280x1024x24 WindowText.* 180)
# A beam with a cantilever: its envelope labels on a screen tall enough for
# every panel of the check, against the print.
brel_window_test(e2e.window_labels_under_xvfb 1280x6000x24 WindowLabels.* 400)
