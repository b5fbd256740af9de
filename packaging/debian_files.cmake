# Run by CPack on the staged tree before it builds the .deb: what dh_strip, dh_installchangelogs
# and dh_lintian do for the debian/ source package. The programs lose their symbols and the
# compiler's .comment notes; the changelog (a native package's, so named changelog, compressed
# without name or time stamp as Debian installs it) and the lintian overrides join the
# documentation.
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
foreach(program IN ITEMS placardo placardo-batch)
  execute_process(
    COMMAND strip --remove-section=.comment --remove-section=.note --strip-unneeded
            "${root}/bin/${program}"
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
set(doc "${root}/share/doc/placardo")
file(COPY_FILE "${CPACK_PLACARDO_SOURCE_DIR}/debian/changelog" "${doc}/changelog")
execute_process(COMMAND gzip -9nf "${doc}/changelog" COMMAND_ERROR_IS_FATAL ANY)
file(MAKE_DIRECTORY "${root}/share/lintian/overrides")
file(COPY_FILE "${CPACK_PLACARDO_SOURCE_DIR}/packaging/lintian-overrides"
     "${root}/share/lintian/overrides/placardo")
