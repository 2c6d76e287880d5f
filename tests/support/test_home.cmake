# The home folder every test runs with (HOME and the XDG folders point into it): emptied before the
# run, so that a test reading the user's home finds nothing on any machine; with -DCHECK=ON, after
# the run, it fails when a test wrote there, naming what.
if(CHECK)
  file(GLOB_RECURSE _written LIST_DIRECTORIES false RELATIVE ${HOME} ${HOME}/*)
  if(_written)
    list(JOIN _written "\n  " _written)
    message(FATAL_ERROR "tests wrote in the home folder ${HOME}:\n  ${_written}")
  endif()
  return()
endif()
file(REMOVE_RECURSE ${HOME})
file(MAKE_DIRECTORY ${HOME}/.config ${HOME}/.local/share ${HOME}/.cache)
# the runtime folder is the user's own, as Qt wants it
file(MAKE_DIRECTORY ${HOME}/run)
file(CHMOD ${HOME}/run DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
