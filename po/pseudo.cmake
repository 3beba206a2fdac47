# The pseudo-language of the tests, made from the template (POT): every text wrapped in
# ⟦ ⟧, its Alt letter and its numbered places as they are, so that a test sees at once which
# text of a window has not come through the catalog. Writes the translation (PO) and its
# compiled catalog (MO) for LANGUAGE.
foreach(tool MSGEN MSGFILTER MSGFMT)
  if(NOT ${tool})
    message(FATAL_ERROR "${tool} is not given")
  endif()
endforeach()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "Failed (${status}): ${ARGN}")
  endif()
endfunction()

# Each text is its own translation first, then wrapped: sed puts the mark before its first
# line and after its last.
run(${MSGEN} --no-wrap -o ${PO}.copied ${POT})
run(${MSGFILTER} --keep-header --no-wrap -i ${PO}.copied -o ${PO}.marked
    sed -e "1s/^/⟦/" -e "\$s/\$/⟧/")

file(READ ${PO}.marked text)
string(REPLACE "#, fuzzy\nmsgid \"\"" "msgid \"\"" text "${text}")
string(REPLACE "\"Language: \\n\"" "\"Language: ${LANGUAGE}\\n\"" text "${text}")
string(REPLACE "PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE" "PO-Revision-Date: 2005-01-01 00:00+0000"
       text "${text}")
string(REPLACE "Last-Translator: FULL NAME <EMAIL@ADDRESS>" "Last-Translator: po/pseudo.cmake"
       text "${text}")
string(REPLACE "Language-Team: LANGUAGE <LL@li.org>" "Language-Team: none" text "${text}")
string(REPLACE "nplurals=INTEGER; plural=EXPRESSION;" "nplurals=2; plural=(n != 1);"
       text "${text}")
file(WRITE ${PO} "${text}")
file(REMOVE ${PO}.copied ${PO}.marked)

get_filename_component(folder ${MO} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
run(${MSGFMT} -c --check-accelerators=& -o ${MO} ${PO})
