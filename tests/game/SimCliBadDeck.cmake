# Runs dorvessa-sim on a deck file whose fifth line repeats a card: exit status 2, the line
# number on stderr, the two earlier deals on stdout and nothing of the deals after it.
execute_process(COMMAND ${SIM} --decks ${DECKS}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "exit status ${rc}, expected 2")
endif()
if(NOT err MATCHES ":5: card [0-9]+ appears twice")
  message(FATAL_ERROR "stderr does not name line 5: ${err}")
endif()
string(REGEX MATCHALL "(^|\n)deck " decks "${out}")
list(LENGTH decks n)
if(NOT n EQUAL 2)
  message(FATAL_ERROR "${n} deals printed, expected 2")
endif()
