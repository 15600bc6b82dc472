# The simulated system's sources, for the tests and, without them, the
# benchmarks: one list, so that neither misses a file.
set(VARNIK_PEER_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/peer_bytes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/peer_config.cpp
    ${CMAKE_CURRENT_LIST_DIR}/peer_engine.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reply_cursor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/serial_peer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tcp_peer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pty_port.cpp
    ${CMAKE_CURRENT_LIST_DIR}/modem_emulator.cpp
    ${CMAKE_CURRENT_LIST_DIR}/simulated_system.cpp
    ${CMAKE_CURRENT_LIST_DIR}/program_store.cpp)
