// The help panel after a whole guided solution of the exercise with 12 classes, 98 households,
// largest frequency 11 and first frequency 8 (every draw 0.25): 56 lines, line for line.
#pragma once

#include <string>
#include <vector>

// The guided solution test compares this with List2 as a whole, so order, trailing blanks and the
// difference between "" and " " all count. The figures follow from the exercise: 11 + 3 = 14 units
// high and 12 + 3 = 15 wide, doubled to 28 and 30, plus 4 spare each way for a sheet of 32 by 34.
// Some sentences run across a step boundary, as from step 10 into 11. Adding or removing a line
// also shifts positions other tests rely on, such as item 29, the second line of step 9, which
// takes the focus.
inline const std::vector<std::string> ayudaDoceClases = {
    // step 2
    " RESOLUCION",
    " ",
    " Primero se debe distribuir el histograma en forma  ",
    " armónica dentro de la hoja de papel",
    // step 3
    " ",
    " El alto del histograma es igual a la frecuencia máxima, 11,",
    " a lo que hay que agregar espacio para el eje horizontal y sus ",
    " rótulos (unas 3 unidades). Queda en 14 unidades.",
    // step 4
    " ",
    " El ancho  es igual al número de intervalos, 12, más un espacio",
    " para el eje vertical y los rótulos (también 3). ",
    " Con lo que queda en 15 unidades.",
    // step 5
    " ",
    " Nuestra hoja cuadriculada tiene 32 filas (horizontales) por ",
    " 34 columnas (verticales). ",
    // step 6
    "",
    " Por lo tanto podemos usar dos cuadritos por unidad de ",
    " medida, tanto horizontal como vertical.",
    "",
    " Con esto estaríamos ocupando un espacio de",
    // step 7
    " ",
    " 2 x 14 = 28 filas por 2 x 15 = 30 columnas.",
    " ",
    " Nos sobran 32 - 28 = 4 filas y 34 - 30 = 4 columnas.",
    // step 8
    "",
    " Centramos el histograma dibujando el eje horizontal dejando ",
    " 4 filas debajo y el eje vertical dejando 4 columnas",
    " la izquierda.",
    // step 9
    " ",
    " Ahora agregamos los rótulos del eje horizontal, que ",
    " corresponden a los límites de los intervalos (uno por ",
    " medio, por falta de espacio).",
    // step 10
    " ",
    " y los del eje vertical. Pero antes, recordemos que el ancho de",
    " cada rectángulo es igual a la longitud del respectivo intervalo.",
    " Y el área es proporcional a",
    // step 11
    " la frecuencia respectiva.",
    " ",
    " En nuestro caso (y es lo usual), como las longitudes de los  ",
    " intervalos son iguales, las frecuencias resultan ser ",
    " proporcionales a ",
    // step 12
    " las alturas de los rectángulos. Por lo tanto, los rótulos del eje ",
    " vertical corresponden a las frecuencias.",
    // step 13
    " ",
    " Finalmente estamos en condiciones de dibujar los rectángulos. ",
    " El primero tiene altura 8 en la escala de frecuencias",
    // step 14
    " ",
    " y siguen los restantes",
    // step 15
    " ",
    " lo que nos permite tener una visión general de la forma como ",
    " se distribuyen los datos",
    // step 16
    " ",
    " Observación: Un histograma, así como cualquier gráfico, debe tener un título,",
    " descripción y unidad de medida de los ejes, y los rótulos correspondientes.",
    " __________________________________________________",
    "  ",
};
