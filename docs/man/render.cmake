# scdoc < IN | gzip -9n > OUT, dated the release's day (SOURCE_DATE_EPOCH) so that
# the same sources always give the same page.
set(ENV{SOURCE_DATE_EPOCH} ${EPOCH})
execute_process(COMMAND ${SCDOC} COMMAND ${GZIP} -9n
  INPUT_FILE ${IN} OUTPUT_FILE ${OUT}.part RESULTS_VARIABLE results)
foreach(result IN LISTS results)
  if(NOT result EQUAL 0)
    file(REMOVE ${OUT}.part)
    message(FATAL_ERROR "scdoc could not make ${OUT} from ${IN}")
  endif()
endforeach()
file(RENAME ${OUT}.part ${OUT})
