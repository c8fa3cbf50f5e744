// Grey by the weighted sum of red, green, blue and alpha.
precision highp float;
uniform sampler2D u_texture;
uniform vec4 u_grayParam;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    gl_FragColor = vec4(vec3(clamp(dot(color, u_grayParam), 0.0, color.a)), color.a);
}
